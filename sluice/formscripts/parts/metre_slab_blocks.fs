# The blocks of the metre slab, through to the slab and wall results.
type ostrelform5.Text1(1) "300"
type ostrelform5.Text2(1) "0"
type ostrelform5.Text5(1) "1000"
type ostrelform5.Text6(1) "0"
click ostrelform5.Command3
expect-no-message
click ostrelform6.Command1
click ostrelform8.Command1
expect-open Form2
