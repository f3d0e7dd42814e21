# wrong: a greeting and the name, no reason
# fails: Prints one reason
# says: no reason
print("Hi! I'm Ada.")
print("Hello!")
