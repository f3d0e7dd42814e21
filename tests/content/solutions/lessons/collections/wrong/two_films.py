# wrong: only two films
# fails: films is a list of three films
# says: expected three films
films = ["Up", "Coco"]
years = {"Up": 2009, "Coco": 2017}
print(films[1], years[films[1]])
for film, year in years.items():
    print(film, year)
