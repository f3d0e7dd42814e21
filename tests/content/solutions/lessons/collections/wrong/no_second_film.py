# wrong: only the loop, the second film is never printed on its own
# fails: Prints the second film
# says: printed on their own
films = ["Up", "Coco", "Soul"]
years = {"Up": 2009, "Coco": 2017, "Soul": 2020}
for film, year in years.items():
    print(film, year)
