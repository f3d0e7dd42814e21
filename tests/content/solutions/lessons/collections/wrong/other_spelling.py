# wrong: the dictionary's keys are spelt otherwise than the list's films
# fails: years maps each film
# says: spelt exactly the same
films = ["Up", "Coco", "Soul"]
years = {"up": 2009, "coco": 2017, "soul": 2020}
print(films[1], years["coco"])
for film, year in years.items():
    print(film, year)
