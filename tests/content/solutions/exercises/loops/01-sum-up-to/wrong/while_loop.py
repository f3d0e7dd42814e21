# wrong: a while loop where the exercise asks for a for loop
# fails: Adds them up with a for loop
# says: has no for loop
n = int(input("n: "))
total = 0
number = 1
while number <= n:
    total += number
    number += 1
print("The sum is", total)
