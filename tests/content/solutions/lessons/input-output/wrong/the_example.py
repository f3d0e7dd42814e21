# wrong: the example, still asking for a name
# fails: Asks for a favorite color
# says: example's question
name = input("What is your first name? ")
greeting = "Hello, " + name + "!"
print(greeting)
print("Welcome to Python,", name)
