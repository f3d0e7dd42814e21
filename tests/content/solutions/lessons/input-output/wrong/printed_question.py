# wrong: prints the question but never reads the answer
# fails: Asks for a favorite color
# says: did not stop
print("What is your favorite color?")
print("Nice color!")
