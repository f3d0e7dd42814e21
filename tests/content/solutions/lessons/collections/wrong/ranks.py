# wrong: the dictionary holds ranks, not release years
# fails: years maps each film
# says: the year the film came out
films = ["Up", "Coco", "Soul"]
years = {"Up": 1, "Coco": 2, "Soul": 3}
print(films[1], years[films[1]])
for film, year in years.items():
    print(film, year)
