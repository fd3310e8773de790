# Screenshots of every lustrane form, after the worked troughs on both roads.
click Form1.Option1
type Form1.Text1 "示例"
snapshot Form1 "lustrane-Form1.png"
click Form1.Command2
include "../../aqueduct_transverse/formscripts/parts/trough_a.fs"
click Form2.Option2
click Form2.Command1
snapshot Form2 "lustrane-Form2.png"
click Form2.Command4
snapshot Form5 "lustrane-Form5.png"
click Form2.Command5
include "../../aqueduct_transverse/formscripts/parts/bars_form6.fs"
click Form6.Command2
snapshot Form6 "lustrane-Form6.png"
click Form6.Command3
include "../../aqueduct_transverse/formscripts/parts/bars_form7.fs"
click Form7.Command2
snapshot Form7 "lustrane-Form7.png"
click Form7.Command3
include "../../aqueduct_transverse/formscripts/parts/bars_form8.fs"
click Form8.Command2
snapshot Form8 "lustrane-Form8.png"
click Form1.Command3
include "../../aqueduct_transverse/formscripts/parts/trough_b.fs"
click Form3.Option1
click Form3.Command1
snapshot Form3 "lustrane-Form3.png"
click Form3.Command5
include "../../aqueduct_transverse/formscripts/parts/bars_form9.fs"
click Form9.Command2
snapshot Form9 "lustrane-Form9.png"
click Form9.Command3
include "../../aqueduct_transverse/formscripts/parts/bars_form10.fs"
click Form10.Command2
snapshot Form10 "lustrane-Form10.png"
click Form10.Command3
include "../../aqueduct_transverse/formscripts/parts/bars_form11.fs"
click Form11.Command2
snapshot Form11 "lustrane-Form11.png"
click Form11.Command3
include "../../aqueduct_transverse/formscripts/parts/bars_form12.fs"
click Form12.Command2
snapshot Form12 "lustrane-Form12.png"
