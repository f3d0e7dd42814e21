# right: the exercise's comments deleted
prediction = """
True
True
False
teen
over ten
over twelve
False False
"""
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
