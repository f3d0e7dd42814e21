# wrong: takes 2.5 as 2
# fails: Asks again after an answer that is not a whole number
# says: expected 3
def ask_rating():
    while True:
        text = input("Rating from 1 to 5: ")
        try:
            rating = int(float(text))
            if rating >= 1 and rating <= 5:
                return rating
            print("The rating must be from 1 to 5.")
        except ValueError:
            print("Please type a whole number.")


rating = ask_rating()
print("Thank you for", rating, "stars!")
