# Screenshots of every zembrol form, after the worked trough.
click Form1.Option1
type Form1.Text1 "示例"
snapshot Form1 "zembrol-Form1.png"
click Form1.Command2
include "../../aqueduct_longitudinal/formscripts/parts/worked_trough.fs"
click Form2.Option1
click Form2.Option4
click Form2.Command1
snapshot Form2 "zembrol-Form2.png"
click Form2.Command5
type Form3.Text2 "2.5"
type Form3.Text3 "10"
type Form3.Text16 "2.5"
type Form3.Text17 "10"
click Form3.Command2
snapshot Form3 "zembrol-Form3.png"
click Form2.Command4
snapshot Form4 "zembrol-Form4.png"
click Form2.Option5
click Form2.Command5
type Form5.Text2 "2.5"
type Form5.Text3 "10"
type Form5.Text16 "2.5"
type Form5.Text17 "10"
click Form5.Command2
snapshot Form5 "zembrol-Form5.png"
