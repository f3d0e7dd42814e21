# ask_rating() should keep asking until the user types a whole number from 1 to 5, and return it.
# It asks again after a word, but it takes 7 at once. Step through with 7 and then 3 typed, and fix it.
def ask_rating():
    while True:
        text = input("Rating from 1 to 5: ")
        try:
            rating = int(text)
            if rating >= 1 or rating <= 5:
                return rating
            print("The rating must be from 1 to 5.")
        except ValueError:
            print("Please type a whole number.")


rating = ask_rating()
print("Thank you for", rating, "stars!")
