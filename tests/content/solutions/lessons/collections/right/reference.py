# right: the hint's way
films = ["Up", "Coco", "Soul"]
years = {"Up": 2009, "Coco": 2017, "Soul": 2020}
print(films[1], years[films[1]])
for film, year in years.items():
    print(film, year)
