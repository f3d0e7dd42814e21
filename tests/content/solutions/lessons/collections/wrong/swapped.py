# wrong: the dictionary maps each year to its film
# fails: years maps each film
# says: keys are the years
films = ["Up", "Coco", "Soul"]
years = {2009: "Up", 2017: "Coco", 2020: "Soul"}
print(films[1], 2017)
for year, film in years.items():
    print(film, year)
