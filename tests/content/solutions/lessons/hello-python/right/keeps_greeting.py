# right: keeps the example's greeting and adds a name and a reason
# About me
print("Hello, Python!")
print("I am Sam")
print("I want to build games.")
