# right: the name in a variable, shown with an f-string
name = "Lin"
print(f"I am {name}")
print("Python helps me automate boring work")
