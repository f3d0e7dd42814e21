# right: a verbose beginner's version without with blocks, one write a line
shopping_file = open("my shopping list.txt", "w", encoding="utf-8")
shopping_file.write("butter\n")
shopping_file.write("jam\n")
shopping_file.write("toast\n")
shopping_file.close()

print("My shopping list:")
shopping_file = open("my shopping list.txt", "r", encoding="utf-8")
everything = shopping_file.read()
shopping_file.close()
print(everything)

try:
    other_file = open("does not exist.txt", "r", encoding="utf-8")
    print(other_file.read())
    other_file.close()
except FileNotFoundError:
    print("Hmm, I can't find that file. No problem!")

try:
    number = int(input("How many? "))
    print("Great, " + str(number) + " it is.")
except ValueError:
    print("That's not a number. Next time please type digits.")
