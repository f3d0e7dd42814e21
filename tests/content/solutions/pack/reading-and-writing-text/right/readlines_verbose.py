# right: a beginner's long version with writelines() and readlines()
from pathlib import Path

file_name = "today.txt"
my_file = Path(file_name)

if my_file.exists():
    print("today.txt is already there, so I only add a line.")
else:
    first_lines = ["I got up at seven.\n", "I read a book.\n", "I cooked lunch.\n"]
    with open(file_name, "w", encoding="utf-8") as file:
        file.writelines(first_lines)

with open(file_name, "a", encoding="utf-8") as file:
    file.write("I practised Python.\n")

with open(file_name, "r", encoding="utf-8") as file:
    all_lines = file.readlines()

number_of_lines = len(all_lines)
print("Number of lines:")
print(number_of_lines)
