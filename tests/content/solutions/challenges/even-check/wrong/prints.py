# wrong: prints the answer instead of returning it
# fails: Zero is even
# says: returned None
def is_even(number):
    print(number % 2 == 0)
