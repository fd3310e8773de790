click Form2.Command2
