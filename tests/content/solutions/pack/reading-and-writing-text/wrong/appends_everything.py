# wrong: adds all four lines with mode "a", so a second run adds the three lines again
# fails: A second run keeps the four lines
# says: wrote the three lines again
with open("today.txt", "a", encoding="utf-8") as file:
    file.write("I woke up.\nI had tea.\nI coded.\n")
with open("today.txt", "a", encoding="utf-8") as file:
    file.write("I went to bed.\n")
with open("today.txt", encoding="utf-8") as file:
    print(len(file.read().splitlines()))
