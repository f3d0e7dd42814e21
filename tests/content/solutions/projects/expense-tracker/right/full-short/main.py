# right: the shortest honest version, the file holding {"expenses": [...]}
from storage import load_expenses, save_expenses

DATA_FILE = "expenses.json"


def make_expense(amount, category, note):
    return dict(amount=amount, category=category, note=note)


def add_expense(expenses, amount, category, note):
    expenses.append(make_expense(amount, category, note))


def list_expenses(expenses):
    for e in expenses:
        print(e["amount"], e["category"], e["note"], sep=" | ")


def totals_by_category(expenses):
    totals = {}
    for e in expenses:
        totals[e["category"]] = totals.get(e["category"], 0) + e["amount"]
    return totals


def main():
    expenses = load_expenses(DATA_FILE)
    while True:
        print()
        print("1. Add an expense")
        print("2. List expenses")
        print("3. Totals by category")
        print("4. Save and quit")
        choice = input("Choose 1-4: ").strip()
        if choice == "1":
            while True:
                try:
                    amount = float(input("Amount: "))
                    break
                except ValueError:
                    print("Numbers only, please.")
            add_expense(expenses, amount, input("Category: ").strip(), input("Note: ").strip())
        elif choice == "2":
            list_expenses(expenses)
        elif choice == "3":
            for category, total in totals_by_category(expenses).items():
                print(f"{category}: {total:.2f}")
        elif choice == "4":
            save_expenses(expenses, DATA_FILE)
            print("Saved. Goodbye!")
            break
        else:
            print("Please choose 1, 2, 3 or 4.")


if __name__ == "__main__":
    main()
