# right: variables joined with +
name = "Jo"
reason = "building websites"
print("Hello! My name is " + name + ".")
print("I want to learn Python for " + reason + ".")
