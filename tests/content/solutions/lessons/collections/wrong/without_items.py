# wrong: loops over the list and looks each year up, without items()
# fails: Prints every film with its year using items()
# says: not with items()
films = ["Up", "Coco", "Soul"]
years = {"Up": 2009, "Coco": 2017, "Soul": 2020}
print(films[1], years[films[1]])
for film in films:
    print(film, years[film])
