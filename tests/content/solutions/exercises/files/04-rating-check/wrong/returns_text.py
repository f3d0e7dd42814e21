# wrong: returns the text that was typed
# fails: Asks again after a number that is not from 1 to 5
# says: It returns the text that was typed
def ask_rating():
    while True:
        text = input("Rating from 1 to 5: ")
        try:
            rating = int(text)
            if rating >= 1 and rating <= 5:
                return text
            print("The rating must be from 1 to 5.")
        except ValueError:
            print("Please type a whole number.")


rating = ask_rating()
print("Thank you for", rating, "stars!")
