# wrong: words without quotes
# fails: the program
# says: SyntaxError
print(My name is Ada)
print(I want to learn Python)
