click Form1.Command9
expect-open Form1
