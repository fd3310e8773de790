# Worked trough without cross-bars, from a new project "demo": Form2 with
# C25, the forces; the wall bottom, floor end and floor mid-span forms in
# turn, each with its design and its crack check.
click Form1.Option1
type Form1.Text1 "demo"
click Form1.Command2
expect-no-message
include "parts/trough_a.fs"
click Form2.Option2
click Form2.Command1
expect-no-message
# Wall bottom, floor end and mid-span forces, moments and tensions.
expect Form2.Text6 "27.802"
expect Form2.Text7 "15.093"
expect Form2.Text9 "30.534"
expect Form2.Text10 "16.555"
expect Form2.Text14 "25.297"
expect Form2.Text13 "11.801"
expect Form2.Text17 "-12.672"
expect Form2.Text16 "-20.543"
expect Form2.Text15 "-22.976"
expect Form2.Text20 "28.089"
expect Form2.Text19 "13.243"
expect Form2.Text23 "-13.391"
expect Form2.Text22 "-22.049"
expect Form2.Text21 "-24.726"
expect Form2.Text26 "31.25"
expect Form2.Text25 "20"
expect Form2.Text32 "31.25"
expect Form2.Text31 "20"
expect Form2.Text30 "11.25"
expect Form2.Text35 "34.375"
expect Form2.Text34 "22"
expect Form2.Text38 "34.375"
expect Form2.Text37 "22"
expect Form2.Text36 "12.375"
# The wall bottom: the design of each depth, then the crack check.
click Form2.Command5
expect Form6.Text23 "30.534"
expect Form6.Text24 "4.8"
expect Form6.Text25 "0.19"
expect Form6.Text1 "0"
expect Form6.Text8 "0"
expect Form6.Text7 "16.555"
expect Form6.Text6 "3.75"
expect Form6.Text5 "0.11"
expect Form6.Text27 "0"
expect Form6.Text28 "0"
include "parts/bars_form6.fs"
click Form6.Command2
expect-no-message
expect Form6.Text4 "27.802"
expect Form6.Text13 "226"
expect Form6.Text14 "1.059"
expect Form6.Text15 "1.513"
expect Form6.Text22 "0.242"
expect Form6.Text18 "15.093"
expect Form6.Text9 "176.7"
expect Form6.Text10 "0.579"
expect Form6.Text11 "1.513"
expect Form6.Text12 "0.182"
# The floor end, which carries the mid-span tension of the same depth.
click Form6.Command3
expect Form7.Text23 "28.089"
expect Form7.Text19 "34.375"
expect Form7.Text24 "4.97"
expect Form7.Text1 "0"
expect Form7.Text25 "0.17"
expect Form7.Text8 "0"
expect Form7.Text7 "13.243"
expect Form7.Text20 "22"
expect Form7.Text6 "4.5"
expect Form7.Text27 "0"
expect Form7.Text5 "0.15"
expect Form7.Text28 "0"
include "parts/bars_form7.fs"
click Form7.Command2
expect-no-message
expect Form7.Text4 "25.297"
expect Form7.Text21 "31.25"
expect Form7.Text13 "121.2"
expect Form7.Text14 "0.786"
expect Form7.Text15 "1.513"
expect Form7.Text22 "0.148"
expect Form7.Text18 "11.801"
expect Form7.Text26 "20"
expect Form7.Text9 "59.8"
expect Form7.Text10 "0.382"
expect Form7.Text11 "1.513"
expect Form7.Text12 "0.073"
# The floor mid-span, three depths, no compression steel shown.
click Form7.Command3
expect Form8.Text23 "-13.391"
expect Form8.Text19 "34.375"
expect Form8.Text24 "4.5"
expect Form8.Text7 "-22.049"
expect Form8.Text20 "22"
expect Form8.Text6 "4.5"
expect Form8.Text5 "-24.726"
expect Form8.Text1 "12.375"
expect Form8.Text8 "4.5"
include "parts/bars_form8.fs"
click Form8.Command2
expect-no-message
expect Form8.Text4 "-12.672"
expect Form8.Text21 "31.25"
expect Form8.Text13 "161.4"
expect Form8.Text14 "0.446"
expect Form8.Text15 "1.513"
expect Form8.Text22 "0.19"
expect Form8.Text18 "-20.543"
expect Form8.Text26 "20"
expect Form8.Text9 "219.4"
expect Form8.Text10 "0.636"
expect Form8.Text11 "1.513"
expect Form8.Text12 "0.259"
expect Form8.Text27 "-22.976"
expect Form8.Text25 "11.25"
expect Form8.Text33 "230"
expect Form8.Text32 "0.68"
expect Form8.Text31 "1.513"
expect Form8.Text30 "0.271"
click Form8.Command3
expect-ended
