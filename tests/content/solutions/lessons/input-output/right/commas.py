# right: print with commas, the question ending in a line break
answer = input("Which color do you like best?\n")
print("Wow,", answer, "is lovely.")
