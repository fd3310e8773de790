# Two failed expects are both reported; the script runs to its end.
expect Form1.Text1 "x"
expect-open Form2
expect Form1.Text1 " "
