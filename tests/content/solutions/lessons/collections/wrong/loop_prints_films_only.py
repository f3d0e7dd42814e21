# wrong: the loop over items() prints the films without their years
# fails: Prints every film with its year using items()
# says: together with its year
films = ["Up", "Coco", "Soul"]
years = {"Up": 2009, "Coco": 2017, "Soul": 2020}
print(films[1], years[films[1]])
for film, year in years.items():
    print(film)
