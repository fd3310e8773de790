# The worked wall with a waterstop between the toe and the apron.
click Form1.Option1
click Form1.Command2
include "parts/worked_wall.fs"
click Form2.Option6
click Form2.Option3
click Form2.Command2
expect-no-message
expect Form2.Text20 "1.12"
expect Form2.Text21 "64.68"
expect Form2.Text22 "51.24"
expect Form2.Text23 "114.3"
expect Form2.Text24 "10.47"
expect Form2.Text26 "83.87"
expect Form2.Text27 "7.62"
expect Form2.Text29 "-40.64"
expect Form2.Text30 "6.75"
click Form2.Command3
expect Form4.Text2 "95.2"
expect Form4.Text6 "68.1"
expect Form4.Text10 "-35.5"
