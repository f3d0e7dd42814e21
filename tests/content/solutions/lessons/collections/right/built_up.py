# right: the dictionary filled key by key, f-strings, other loop names
films = ["Spirited Away", "My Neighbor Totoro", "Ponyo"]
years = {}
years["Spirited Away"] = 2001
years["My Neighbor Totoro"] = 1988
years["Ponyo"] = 2008
second = films[1]
print(f"Second film: {second} ({years[second]})")
for title, year in years.items():
    print(f"{title} came out in {year}")
