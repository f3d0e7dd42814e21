# wrong: the years are text in quotes
# fails: years maps each film
# says: Leave out the quotes
films = ["Up", "Coco", "Soul"]
years = {"Up": "2009", "Coco": "2017", "Soul": "2020"}
print(films[1], years[films[1]])
for film, year in years.items():
    print(film, year)
