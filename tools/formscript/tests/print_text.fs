# The lengthwise aqueduct's notes and basic data printed: their text must
# read back as the forms show it.
click Form1.Command1
click Form1.Option1
click Form1.Command2
click Form2.Command2
