# right: a verbose beginner's version, one step a line, printing each step
original = "  learning PYTHON is fun  "
print(f"Before: [{original}]")
no_spaces = original.strip()
print(f"Without the spaces: [{no_spaces}]")
titled = no_spaces.title()
print(f"In title case, my motto is {titled} and I like it.")
