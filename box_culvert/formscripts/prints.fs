# Every print button prints its form, the notes form's included (it did
# nothing before); the images are checked by prints.check.cmake.
click Form1.Command1
expect-no-message
click Form1.Option1
click Form1.Command2
include "parts/w1.fs"
click Form2.Command2
click Form2.Command1
click Form2.Command3
click Form3.Command1
click Form3.Command3
click Form4.Command1
click Form4.Command3
click Form5.Command1
expect-no-message
