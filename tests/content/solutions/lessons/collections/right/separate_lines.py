# right: film and year on separate lines, the pair read by position
films = ["Cars", "Frozen", "Moana"]
years = {"Cars": 2006, "Frozen": 2013, "Moana": 2016}
print(films[1])
print(years["Frozen"])
for item in years.items():
    print(item[0], "-", item[1])
