# wrong: Print with a capital P
# fails: the program
# says: NameError
Print("My name is Ada")
Print("I want to learn Python because I like puzzles")
