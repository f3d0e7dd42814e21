# right: the rows joined from a generator, the check before reading again
print("\n".join(f"5 x {n} = {5 * n}" for n in range(1, 11)))
while True:
    w = input("> ")
    if w == "quit": break
    print(w)
