# right: in a function, the sentence on two lines
def main():
    color = input("What's your favourite colour? ")
    print("You chose", color)
    print("That is a friendly choice!")


main()
