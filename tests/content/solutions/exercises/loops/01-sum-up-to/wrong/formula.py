# wrong: the formula, without the loop the exercise asks for
# fails: Adds them up with a for loop
# says: has no for loop
n = int(input("n: "))
print("The sum is", n * (n + 1) // 2)
