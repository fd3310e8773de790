type Form1.Text1 "inner"
expect Form1.Text1 "x"
