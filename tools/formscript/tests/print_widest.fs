# The widest form, the retaining wall's crack check (1440 px), printed after
# a worked computation: it must come out on a landscape page with its
# captions and box texts as text.
click Form1.Option1
click Form1.Command2
include "../../../retaining_wall/formscripts/parts/worked_wall.fs"
click Form2.Option3
click Form2.Option5
click Form2.Command2
click Form2.Command3
include "../../../retaining_wall/formscripts/parts/worked_bars.fs"
click Form4.Command2
expect Form4.Text22 "1.513"
click Form4.Command1
