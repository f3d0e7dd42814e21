# wrong: int() moved out of the try block, so a word stops the program
# fails: Asks again after an answer that is not a whole number
# says: ValueError
def ask_rating():
    while True:
        text = input("Rating from 1 to 5: ")
        rating = int(text)
        try:
            if rating >= 1 and rating <= 5:
                return rating
            print("The rating must be from 1 to 5.")
        except ValueError:
            print("Please type a whole number.")


rating = ask_rating()
print("Thank you for", rating, "stars!")
