from storage import load_expenses, save_expenses

DATA_FILE = "expenses.json"


class Expense:
    def __init__(self, amount, category, note):
        self.amount = amount
        self.category = category
        self.note = note


def make_expense(amount, category, note):
    return Expense(amount, category, note)


def add_expense(expenses, amount, category, note):
    expenses.append(make_expense(amount, category, note))


def list_expenses(expenses):
    for expense in expenses:
        print(f"{expense.amount:8.2f}  {expense.category:<12} {expense.note}")


def totals_by_category(expenses):
    totals = {}
    for expense in expenses:
        totals[expense.category] = totals.get(expense.category, 0) + expense.amount
    return totals


def ask_amount():
    while True:
        try:
            return float(input("Amount: "))
        except ValueError:
            print("Please type a number, such as 4.50.")


def main():
    expenses = [make_expense(**fields) for fields in load_expenses(DATA_FILE)]
    while True:
        print()
        print("1. Add an expense")
        print("2. List expenses")
        print("3. Totals by category")
        print("4. Save and quit")
        choice = input("Choose 1-4: ").strip()
        if choice == "1":
            amount = ask_amount()
            category = input("Category: ").strip() or "other"
            note = input("Note: ").strip()
            add_expense(expenses, amount, category, note)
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
