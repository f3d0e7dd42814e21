# right: three films of the same year, a header before the list
films = ["Heat", "Toy Story", "Casino"]
years = {"Heat": 1995, "Toy Story": 1995, "Casino": 1995}
print("Number two:", films[1], "-", years[films[1]])
print("All my films:")
for film, year in years.items():
    print(" *", film, "(" + str(year) + ")")
