# wrong: prints the first film in place of the second
# fails: Prints the second film
# says: films[0] is the first film
films = ["Up", "Coco", "Soul"]
years = {"Up": 2009, "Coco": 2017, "Soul": 2020}
print("Second film:", films[0], years["Up"])
for film, year in years.items():
    print(film, year)
