# The small sluice's block loads computed and the chain followed to the
# wall's crack check (Form1): stability, moments, the slab's results.
include "small_blocks.fs"
click ostrelform5.Command3
click ostrelform6.Command1
click ostrelform8.Command1
click Form2.Command3
