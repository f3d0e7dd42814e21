# wrong: thinks b changes with a
# fails: Your prediction
# says: does not change b
prediction = """
7 3
Lee
total 14
<class 'int'> <class 'str'>
1 2
"""
# Write between the quotes above exactly what the program below prints, one line for each line it
# prints. Then run it and compare.

x = 3
y = x
x = x + 4
print(x, y)
name = "Kai"
name = "Lee"
print(name)
total = 10
total = total - 3
total = total * 2
print("total", total)
print(type(total), type("7"))
a = 5
b = a * 2
a = 1
print(a, b)
