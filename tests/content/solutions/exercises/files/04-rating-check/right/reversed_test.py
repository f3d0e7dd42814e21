# right: asks whether the number is outside the range, with or, as the other way round
def ask_rating():
    while True:
        text = input("Rating from 1 to 5: ")
        try:
            rating = int(text)
            if rating < 1 or rating > 5:
                print("The rating must be from 1 to 5.")
            else:
                return rating
        except ValueError:
            print("Please type a whole number.")


rating = ask_rating()
print("Thank you for", rating, "stars!")
