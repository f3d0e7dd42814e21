# wrong: position 2 for the second film
# fails: Prints the second film
# says: not films[2]
films = ["Up", "Coco", "Soul"]
years = {"Up": 2009, "Coco": 2017, "Soul": 2020}
print(films[2], years[films[2]])
for film, year in years.items():
    print(film, year)
