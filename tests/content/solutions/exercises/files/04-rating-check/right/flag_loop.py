# right: rewritten with a flag and break
def ask_rating():
    answer = None
    while answer == None:
        text = input("Rating from 1 to 5: ")
        try:
            number = int(text)
        except ValueError:
            number = 0
            print("Please type a whole number.")
        if number >= 1 and number <= 5:
            answer = number
        else:
            print("Out of range, try again.")
    return answer


rating = ask_rating()
print("Thank you for", rating, "stars!")
