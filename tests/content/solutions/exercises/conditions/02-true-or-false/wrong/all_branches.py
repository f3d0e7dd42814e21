# wrong: thinks every branch after a True one runs
# fails: Your prediction
# says: a question of its own
prediction = """
True
True
False
teen
adult
over ten
over twelve
False False
"""
# Write between the quotes above exactly what the program below prints, one line for each line it
# prints. Then run it and compare.

age = 15
print(age >= 13 and age <= 19)
print(age > 18 or age == 15)
print(not age == 15)
if age < 13:
    print("child")
elif age < 18:
    print("teen")
else:
    print("adult")
if age > 10:
    print("over ten")
if age > 12:
    print("over twelve")
elif age > 5:
    print("over five")
print(age != 15, "15" == 15)
